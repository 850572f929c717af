/* Declares a model class with no properties, only a dictionary initializer. */
@interface TRoot : NSObject

- (id)initWithDictionary:(NSDictionary*)dict;

@end

