// Declares Root_Item, which owns a Thome and an array whose comment names pets_Item, after both of
// those classes.
@interface Thome : NSObject

@property (nonatomic, strong) NSString* city;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface pets_Item : NSObject

@property (nonatomic, strong) NSString* kind;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface Root_Item : NSObject

@property (nonatomic, assign) int id;
@property (nonatomic, strong) NSArray* pets; // array of pets_Item
@property (nonatomic, strong) Thome* home;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

