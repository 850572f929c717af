@interface q??=_Item : NSObject

@property (nonatomic, assign) int y;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface T??? : NSObject

@property (nonatomic, assign) int x?;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TRoot : NSObject

@property (nonatomic, assign) int ??/;
@property (nonatomic, strong) NSString* a??'b;
@property (nonatomic, strong) T???* ???;
@property (nonatomic, strong) NSArray* q??=; // array of q??=_Item
@property (nonatomic, assign) BOOL one?;
@property (nonatomic, strong) NSNull* x??/"]; abort(); //;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

