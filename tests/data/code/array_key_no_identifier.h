// Declares a root model and its two array item classes; the arrays are plain NSArray, so only
// comments name their element types.
@interface plain_Item : NSObject

@property (nonatomic, assign) int b;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TUser : NSObject

@property (nonatomic, assign) int a;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TRoot : NSObject

@property (nonatomic, strong) NSArray* users; // array of TUser
@property (nonatomic, strong) NSArray* p; // array of plain_Item

- (id)initWithDictionary:(NSDictionary*)dict;

@end

